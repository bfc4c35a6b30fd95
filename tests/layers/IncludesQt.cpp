// Built with a layer's include paths by the layer tests: only the platform layer may build it.
#include <QWidget>
