/*
 * Counts, in an atomic counter, the X errors whose request code is the GLX major opcode, and
 * passes every other error to the handler it replaced; each trap notes the count when set, and
 * Caught compares against it.
 */
#include "gui/view3d/GlxErrorTrap.h"

#include <atomic>

#include <X11/Xlib.h>

namespace {

int depth = 0;
std::atomic<int> opcode{-1};
std::atomic<int> errors{0};
XErrorHandler previous = nullptr;

int Handle(Display* display, XErrorEvent* event)
{
    if (event->request_code == opcode.load()) {
        ++errors;
        return 0;
    }
    return previous ? previous(display, event) : 0;
}

}  // namespace

GlxErrorTrap::GlxErrorTrap(_XDisplay* display) : m_seen(errors.load())
{
    // Only the outermost trap installs the handler and keeps the one it replaced; the last to go
    // puts it back.
    if (depth++ == 0) {
        int major = 0, event = 0, error = 0;
        opcode = XQueryExtension(display, "GLX", &major, &event, &error) ? major : -1;
        previous = XSetErrorHandler(&Handle);
    }
}

GlxErrorTrap::~GlxErrorTrap()
{
    if (--depth == 0)
        XSetErrorHandler(previous);
}

bool GlxErrorTrap::Caught() const
{
    return errors.load() != m_seen;
}
