"""The game's look in one place: palette, typeface, materials and the pieces that all screens share.

Masks are NumPy arrays of floats in 0..1, pictures are Pillow RGBA images. Light comes from the top left.
See docs/look.md.
"""
