"""The asset pipeline: recipes declare products, jobs make them, a cache keeps them. See docs/assets.md."""
