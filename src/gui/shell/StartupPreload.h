// Work done on the main thread the first time it is needed, and that is done
// ahead while the toolkit starts and the window is built.
#pragma once

// Starts two threads. One reads the font configuration, which pango would
// otherwise wait for at the first label. The other loads the GL driver
// through a display connection of its own: loading and relocating the driver
// and its compiler is most of a GL program's start, and the 3D view's canvas
// needs it only once the window is being built. The toolkit's own probe of GL
// when it opens the display (for GL areas, which this program does not use:
// the view makes its own GLX context) is turned off for that time, unless the
// user's environment says otherwise. Call once from main, before the toolkit
// starts and before any other thread exists.
void StartPreloads();

// The toolkit has started, on this X display (an Xlib Display*, or null
// when there is none): the setting made for it is taken back, so that
// programs started from here do not inherit it, and the driver's thread sets
// up GLX on the display as well.
void ToolkitStarted(void* display);

// Waits until the GL driver is loaded and GLX set up on the program's
// display. Call before the program's own first GL call (the 3D view's
// canvas): two threads setting up the driver at once is more than the driver
// promises to take. The wait is put to use: the SVG picture loader is loaded
// meanwhile, with one small picture (the theme draws check marks and radio
// bullets from SVG pictures: the loader, its library and their first use cost
// the first window several milliseconds).
void WaitForGLDriver();

// Waits for the preloads and closes the driver's display connection (the
// 3D view holds the driver by then). Call once the view's first frame is on
// the screen, and at the end; a second call does nothing.
void EndPreloads();
