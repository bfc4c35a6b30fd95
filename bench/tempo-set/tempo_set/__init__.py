"""Builds the tempo evaluation set: excerpts whose tempo is known from the material."""
