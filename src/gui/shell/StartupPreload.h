// Work the toolkit does on the main thread the first time it needs it, and
// that a thread of its own can do ahead while the window is being built.
#pragma once

// Starts a thread that reads the font configuration (which pango would
// otherwise wait for at the first label) and loads the SVG picture loader,
// with one small picture (the theme draws check marks and radio bullets from
// SVG pictures: the loader, its library and their first use cost the first
// window several milliseconds). Call once, before the toolkit starts.
void PreloadOnAThread();
