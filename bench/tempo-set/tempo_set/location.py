"""Where the set is kept unless told otherwise."""

import os


def default_cache():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "tempori", "tempo-set")
