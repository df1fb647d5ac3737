"""One module of endpoints per topic. The gateway imports every module that it finds here."""
