// What the model asks of the page that shows it. The construction page
// implements this; the model only knows the interface, so it holds no
// window code.
#pragma once

class ModelObserver {
public:
    virtual ~ModelObserver() = default;
    // Redraw the 3D view and lay the page out again.
    virtual void ValuesChanged() = 0;
    // Re-read every input from the model.
    virtual void ModelChanged() = 0;
    // Show the inputs that belong to the model's (new) type.
    virtual void TypeChange() = 0;
};
