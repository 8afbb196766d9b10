// While a trap is set, X errors of GLX requests (a display that cannot give
// a pixel format a context answers with them, a remote one without
// indirect GLX for instance) are counted instead of ending the program, as
// the toolkit's own handler would; every other error goes on to that
// handler. The handler may run on any thread that reads from the display;
// traps are set and lifted on the main thread, and may nest.
#pragma once

struct _XDisplay;

class GlxErrorTrap {
public:
    explicit GlxErrorTrap(_XDisplay* display);
    ~GlxErrorTrap();
    GlxErrorTrap(const GlxErrorTrap&) = delete;
    GlxErrorTrap& operator=(const GlxErrorTrap&) = delete;

    // An error of a GLX request came since this trap was set (call XSync
    // first to have every error of the requests sent so far).
    bool Caught() const;

private:
    int m_seen;
};
