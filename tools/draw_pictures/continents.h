// A coarse map of the land that the window picture's Earth shows (Africa, Europe, western and
// southern Asia, the eastern half of South America, the Indian Ocean's rim), good for a picture a
// few hundred pixels wide and for nothing else.
#pragma once

// True when the point (latitude, longitude in degrees, east positive) lies on land.
bool IsLand(double latDeg, double lonDeg);
