"""One module per picture, each with a function `paint(canvas)`."""
