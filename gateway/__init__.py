"""A loopback server that stands in for the publisher's gateways and the outside services. See README.md."""
