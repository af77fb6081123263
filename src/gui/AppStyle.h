#pragma once

// "Windows11 Polar Light": the Fusion style with a light palette, whatever the desktop's theme.
void applyPolarLightStyle();
