#pragma once

namespace tellura::app {

// Keeps the scene graph's texture atlas to 1024×512 unless QSG_ATLAS_WIDTH or QSG_ATLAS_HEIGHT say
// otherwise. Qt sizes the atlas after the window (2048×1024 for ours) and a CPU rasteriser keeps all of it
// resident from the first small texture on; the window's icons, logos and shadow slices fill a small part
// of a quarter of that. Call it first in main(), before any thread that could read the environment.
void limit_texture_atlas();

} // namespace tellura::app
