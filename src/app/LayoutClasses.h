#pragma once

/// Makes the classes that the game's layouts name known to the layout reader.
void registerLayoutClasses();
