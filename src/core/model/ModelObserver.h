// What the construction's editor tells the pages and views that show it.
// The editor keeps a list of observers and tells each of them once per
// change, whatever the change was (a typed number, a choice, Open, undo):
// each re-reads what it shows from the model. Observers only read; a change
// they want to make is a new Change handed to the editor. The editor only
// knows this interface, so it holds no window code.
#pragma once

class ModelObserver {
public:
    virtual ~ModelObserver() = default;
    // The model changed: re-read the inputs shown, recompute and redraw.
    virtual void ValuesChanged() = 0;
};
