// What the model tells the pages and views that show it. The model keeps a
// list of observers and tells each of them once per change; each recomputes
// what it shows once. The model only knows the interface, so it holds no
// window code.
#pragma once

class ModelObserver {
public:
    virtual ~ModelObserver() = default;
    // The model's values changed: recompute and redraw what is shown.
    virtual void ValuesChanged() = 0;
    // The model was filled anew as a whole (a construction was opened):
    // re-read every input shown from it. ValuesChanged follows.
    virtual void ModelChanged() {}
    // The model's type changed: show the inputs that belong to it.
    virtual void TypeChange() {}
};
