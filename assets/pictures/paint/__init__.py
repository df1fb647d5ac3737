"""The painting kit that the scenes share."""
