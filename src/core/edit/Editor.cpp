/*
 * An editor owns the model, a linear history of steps holding whole before and after snapshots,
 * the current position in that history, and the position last saved. Apply dispatches on the
 * change's kind. ApplySet works on a copy: it checks or clamps each value, runs the choice and
 * input rules, refuses any step that would make a buildable vivarium or bench unbuildable, then
 * records a named step, or no step when only display fields changed. ApplyOpen passes a
 * construction through RuleLoaded and resets the history. Move restores a snapshot while keeping
 * the current display settings, and every applied change ends by notifying the observers.
 */
#include "core/edit/Editor.h"

#include "core/model/Rack.h"
#include "core/rules/BuildableParts.h"
#include "core/rules/ChoiceRules.h"
#include "core/rules/InputFields.h"
#include "core/rules/LoadedValues.h"
#include "core/rules/StartingConstruction.h"
#include "core/safety/Safety.h"
#include "core/safety/TimberCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace kvistborg {

namespace {

// Value of m_saved once the saved state has been cut out of the history and can no longer be
// reached.
constexpr std::size_t kNoPosition = SIZE_MAX;

// Relies on the first fields mirroring Input, which the static_asserts in Change.cpp enforce.
bool IsInput(Field field)
{
    return static_cast<int>(field) < static_cast<int>(kInputCount);
}

Input InputOf(Field field)
{
    return static_cast<Input>(static_cast<int>(field));
}

// The field of an entered number (the first fields mirror Input).
Field FieldOfInput(Input input)
{
    return static_cast<Field>(static_cast<int>(input));
}

// The safety input a field is, if it is one checked by its own rule.
std::optional<safety::SafetyInput> SafetyInputOf(Field field)
{
    switch (field) {
    case Field::FrontGlass: return safety::SafetyInput::FrontGlass;
    case Field::WaterDepth: return safety::SafetyInput::WaterDepth;
    case Field::FillBelowTop: return safety::SafetyInput::FillBelowTop;
    case Field::SafetyFactor: return safety::SafetyInput::SafetyFactor;
    case Field::OwnDensity: return safety::SafetyInput::OwnDensity;
    case Field::OwnModulus: return safety::SafetyInput::OwnModulus;
    case Field::SubstrateKg: return safety::SafetyInput::SubstrateKg;
    case Field::SubstrateDepth: return safety::SafetyInput::SubstrateDepth;
    case Field::SubstrateDensity: return safety::SafetyInput::SubstrateDensity;
    default: return std::nullopt;
    }
}

// Relies on the bench fields lying contiguously from BenchDepth to BenchTrussPrice in the enum.
bool IsBenchField(Field field)
{
    return field >= Field::BenchDepth && field <= Field::BenchTrussPrice;
}

// Decides whether StepName appends the millimetre unit; for entered numbers, the input field
// table's unit decides.
bool IsLength(Field field)
{
    if (IsInput(field))
        return FieldOf(InputOf(field)).unit == Unit::Millimetre;
    switch (field) {
    case Field::PlanBoardWidth:
    case Field::PlanBoardHeight:
    case Field::PlanBlade:
    case Field::PlanGlassWidth:
    case Field::PlanGlassHeight:
    case Field::BattenLength:
    case Field::BenchDepth:
    case Field::BenchHeight:
    case Field::BenchWidth:
    case Field::BenchTrussW:
    case Field::BenchTrussH:
    case Field::BenchBoardThickness: return true;
    default: return false;
    }
}

// These fields are named in a step as on or off rather than by a number.
bool IsFlag(Field field)
{
    switch (field) {
    case Field::Truss:
    case Field::TrussOnly:
    case Field::Explode:
    case Field::PlanEdgeToEdge:
    case Field::PlanTurnGrain:
    case Field::HoldsWater:
    case Field::SeaWater:
    case Field::BottomOnMat:
    case Field::TopBraced:
    case Field::ShowResults: return true;
    default: return false;
    }
}

// How a value of `field` reads in a step's name.
wxString Shown(Field field, double value)
{
    static const string_t types[] = {T_RECTANGULAR, T_SLANTING, T_CORNER, T_AQUARIUM};
    static const string_t surfaces[] = {T_OSB, T_PINE, T_OAK, T_MARBLE, T_GLASS, T_CHIPBOARD, T_MAHOGNY, T_MYOWN};
    const int index = std::isfinite(value) ? static_cast<int>(value) : -1;
    if (field == Field::Type && index >= 0 && index < 4)
        return Translate::String(types[index]);
    if (field == Field::Surface && index >= 0 && index < 8)
        return Translate::String(surfaces[index]);
    if (field == Field::StrengthClass)
        return timber::GradeOf(static_cast<StrengthClass>(index)).key;
    if (IsFlag(field))
        return Translate::String(value != 0 ? T_STEP_ON : T_STEP_OFF);
    return wxString::Format("%g", value);
}

// `target` with the display settings of `display`: they are no part of the
// history.
VivData WithDisplayOf(VivData target, const VivData& display)
{
    target.m_showresults = display.m_showresults;
    target.m_backgroundcolour = display.m_backgroundcolour;
    target.m_language = display.m_language;
    return target;
}

// The fields whose values differ between `a` and `b`.
std::vector<Field> Differing(const VivData& a, const VivData& b)
{
    std::vector<Field> fields;
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        if (!(ValueOf(a, field) == ValueOf(b, field)))
            fields.push_back(field);
    }
    return fields;
}

// The starting numbers without a frame, the type and boards kept.
void TakeStartingInputs(VivData& v)
{
    const double slant = v.m_old_slant;
    WriteInputs(StartingInputs(), v);
    v.m_old_slant = slant;
    v.m_truss = false;
    ApplyChoiceRules(v, v);
}

// A refusal has changed left false; the caller returns it before the model is written.
ChangeOutcome Refusal(wxString reason, Rule rule = Rule::None)
{
    ChangeOutcome outcome;
    outcome.verdict = Verdict::Refused;
    outcome.rule = rule;
    outcome.reason = std::move(reason);
    return outcome;
}

}  // namespace

// For example, a length going from 600 to 800 reads as "<label> 600 → 800 mm", and a flag reads as
// "<label>: <on/off>". The background is named by its label alone, since its packed number means
// nothing to the user.
wxString StepName(Field field, double from, double to)
{
    const wxString label = Translate::String(LabelOf(field));
    if (field == Field::Background)
        return label;
    if (IsFlag(field))
        return label + ": " + Shown(field, to);
    wxString name = label + " " + Shown(field, from) + wxString::FromUTF8(" \u2192 ") + Shown(field, to);
    if (IsLength(field))
        name += " " + Translate::String(T_UNIT_MM);
    return name;
}

VivData RuleLoaded(const VivData& loaded, wxString* fault)
{
    VivData v = loaded;
    // The bench is copied before the held values are applied, so any bench number that had to be
    // held can be detected afterwards.
    const Rack read = *v.GetRack();
    HoldLoadedValues(v);
    const Rack& held = *v.GetRack();
    const bool benchHeld = !(read.m_depth == held.m_depth && read.m_height == held.m_height &&
                             read.m_width == held.m_width && read.m_trussw == held.m_trussw &&
                             read.m_trussh == held.m_trussh && read.m_boardthickness == held.m_boardthickness &&
                             read.m_boardprice == held.m_boardprice && read.m_trussprice == held.m_trussprice);
    ApplyChoiceRules(v, v);
    // What the file's numbers left unbuildable, named before the rules mend it.
    if (const PartCheck part = UnbuildablePart(v); part && fault)
        *fault = PartFaultText(part);
    const InputValues entered = ReadInputs(v);
    // The read numbers serve as both the before and after inputs of the rules.
    const RuleOutcome outcome = ApplyInputRules(entered, entered, RuleSetting{v.m_type, v.m_truss});
    if (outcome.verdict == Verdict::Refused) {
        // No correction brings these numbers to pass: the starting ones do.
        TakeStartingInputs(v);
    } else {
        for (const InputField& field : InputFields())
            WriteField(v, FieldOfInput(field.input), outcome.values[field.input]);
    }
    // Parts that cannot be built: held where one number decides it, else
    // the starting numbers.
    if (const PartCheck part = UnbuildablePart(v)) {
        // A fault already recorded above is kept.
        if (fault && fault->empty())
            *fault = PartFaultText(part);
        HoldBuildableParts(v);
        // If holding the one number does not make the parts buildable, the starting inputs are
        // taken and the hold is tried once more.
        if (UnbuildablePart(v)) {
            TakeStartingInputs(v);
            HoldBuildableParts(v);
        }
    }
    // A bench whose numbers had to be held and then cannot be built: the
    // starting one (one saved unbuilt is kept, to be mended on its page).
    if (benchHeld && !v.GetRack()->IsBuildable())
        SetStartingBench(&v);
    return v;
}

Editor::Editor(const VivData& start) : m_model(start) {}

void Editor::AddObserver(ModelObserver* observer)
{
    // Null pointers and observers already listed are ignored, so each observer is told once per
    // change.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Editor::RemoveObserver(ModelObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

// Observers may add or remove others while being told: the call walks a copy.
void Editor::Notify()
{
    // Before each call, a copied observer is checked against the live list, so one removed during
    // notification is not told.
    const std::vector<ModelObserver*> observers = m_observers;
    for (ModelObserver* o : observers)
        if (std::find(m_observers.begin(), m_observers.end(), o) != m_observers.end())
            o->ValuesChanged();
}

ChangeOutcome Editor::Apply(const Change& change)
{
    switch (change.GetKind()) {
    case Change::Kind::Set: return ApplySet(change);
    case Change::Kind::Open: return ApplyOpen(change);
    case Change::Kind::Undo: return Move(true);
    case Change::Kind::Redo: return Move(false);
    }
    // Reached only for a kind outside the switch; it returns an outcome with no change.
    return {};
}

ChangeOutcome Editor::ApplySet(const Change& change)
{
    // All work happens on a copy, so any refusal below leaves m_model and the history untouched.
    VivData next = m_model;
    // Stays true only if every value in the change is a display field.
    bool display = true;
    for (const FieldValue& fv : change.Values()) {
        const Field field = fv.field;
        double value = fv.value;
        const wxString label = Translate::String(LabelOf(field));
        // NaN and infinity are refused before any clamping could turn them into numbers.
        if (!std::isfinite(value))
            return Refusal(label + ": " + Translate::String(T_SAFE_R_NUMBER));
        // Entered numbers are clamped to their field's range and bench numbers to 0 through
        // kBenchInputMax. A type, surface or strength class out of range is refused rather than
        // clamped.
        if (IsInput(field))
            value = ClampToField(InputOf(field), value);
        else if (IsBenchField(field))
            value = std::clamp(value, 0.0, kBenchInputMax);
        else if (field == Field::Type && (value < NORMAL || value > AQUARIUM))
            return Refusal(label);
        else if (field == Field::Surface && (value < OSB || value > MYOWN))
            return Refusal(label);
        else if (field == Field::StrengthClass && value != static_cast<int>(StrengthClass::C24) &&
                 value != static_cast<int>(StrengthClass::C16))
            return Refusal(label);
        // The safety check sees the values written earlier in the same batch, because they are
        // already in `next`.
        if (const auto input = SafetyInputOf(field)) {
            const wxString why = safety::RefuseSafetyInput(next, *input, value);
            if (!why.empty())
                return Refusal(why);
        }
        WriteField(next, field, value);
        display = display && IsDisplayField(field);
    }

    ApplyChoiceRules(m_model, next);

    ChangeOutcome outcome;
    const InputValues before = ReadInputs(m_model);
    const InputValues entered = ReadInputs(next);
    // The rules compare the current model's inputs with the entered ones.
    const RuleOutcome ruled = ApplyInputRules(before, entered, RuleSetting{next.m_type, next.m_truss});
    // Baffles that leave the front no opening, or a corner front without
    // width, are told by the front they take (another rule says its own).
    const PartCheck enteredPart = ruled.verdict == Verdict::Accepted ? PartCheck() : UnbuildablePart(next);
    const bool byPart = enteredPart && (enteredPart.fault == PartFault::NoOpening || ruled.rule == Rule::FrontHasOpening ||
                                        ruled.rule == Rule::FrontHasWidth);
    const wxString why = byPart ? PartFaultText(enteredPart) : Translate::String(ReasonOf(ruled.rule));
    if (ruled.verdict == Verdict::Refused)
        return Refusal(wxString::Format(Translate::String(T_INPUT_REFUSED), why), ruled.rule);
    // A correction writes the rules' values over every entered number.
    if (ruled.verdict == Verdict::Corrected) {
        outcome.verdict = Verdict::Corrected;
        outcome.rule = ruled.rule;
        outcome.reason = wxString::Format(Translate::String(T_INPUT_CORRECTED), why);
        for (const InputField& field : InputFields())
            WriteField(next, FieldOfInput(field.input), ruled.values[field.input]);
    }

    // The slant to come back to when a slanting front is chosen again.
    if (next.m_type == SLANT)
        next.m_old_slant = next.m_slant;

    // A vivarium whose every part can be built stays so.
    if (const PartCheck part = UnbuildablePart(next); part && !UnbuildablePart(m_model))
        return Refusal(wxString::Format(Translate::String(T_INPUT_REFUSED), PartFaultText(part)));

    // A bench that can be built stays so; one that cannot may be mended a
    // step at a time.
    if (m_model.GetRack()->IsBuildable() && !next.GetRack()->IsBuildable())
        return Refusal(safety::RackProblemText(*next.GetRack()));

    // Lists each requested field, once, whose final value differs from the value asked for,
    // whether by clamping or by the rules.
    for (const FieldValue& fv : change.Values())
        if (!(ValueOf(next, fv.field) == fv.value) &&
            std::find(outcome.corrected.begin(), outcome.corrected.end(), fv.field) == outcome.corrected.end())
            outcome.corrected.push_back(fv.field);
    // Also lists entered numbers the rules changed even though the change did not set them.
    if (outcome.verdict == Verdict::Corrected)
        for (const InputField& field : InputFields())
            if (ruled.values[field.input] != entered[field.input]) {
                const Field f = FieldOfInput(field.input);
                if (std::find(outcome.corrected.begin(), outcome.corrected.end(), f) == outcome.corrected.end())
                    outcome.corrected.push_back(f);
            }

    // An effective no-op returns without a step or notification; its outcome may still list
    // corrections.
    if (next == m_model)
        return outcome;
    outcome.changed = true;
    // A change of display fields only updates the model and notifies without adding a step, so
    // Undo does not revert it.
    if (display) {
        m_model = next;
        Notify();
        return outcome;
    }

    // The step is named by the first value it changed.
    wxString name;
    // The step is named by the first requested field that actually changed.
    for (const FieldValue& fv : change.Values()) {
        const double from = ValueOf(m_model, fv.field);
        const double to = ValueOf(next, fv.field);
        if (!(from == to)) {
            name = StepName(fv.field, from, to);
            break;
        }
    }
    // If no requested field changed but the model did, for example through a rule, the first
    // differing field names the step.
    if (name.empty()) {
        const std::vector<Field> differing = Differing(m_model, next);
        if (!differing.empty())
            name = StepName(differing.front(), ValueOf(m_model, differing.front()), ValueOf(next, differing.front()));
    }
    // The saved position lies ahead in the redo steps that are about to be cut off.
    if (m_saved > m_position && m_saved != kNoPosition)
        m_saved = kNoPosition;  // the saved state is no longer in the history
    // Any redo steps beyond the current position are dropped.
    m_steps.resize(m_position);
    m_steps.push_back({m_model, next, name});
    ++m_position;
    m_model = next;
    Notify();
    return outcome;
}

ChangeOutcome Editor::ApplyOpen(const Change& change)
{
    // The loaded construction takes the current display settings before the rules run.
    const VivData loaded = WithDisplayOf(*change.Construction(), m_model);
    ChangeOutcome outcome;
    wxString fault;
    m_model = RuleLoaded(loaded, &fault);
    // Every field the rules or holds changed is reported, for example giving the reason "Width,
    // Height (fault)".
    outcome.corrected = Differing(loaded, m_model);
    if (!outcome.corrected.empty()) {
        outcome.verdict = Verdict::Corrected;
        wxString fields;
        for (const Field field : outcome.corrected)
            fields += (fields.empty() ? "" : ", ") + Translate::String(LabelOf(field));
        outcome.reason = fault.empty() ? fields : fields + " (" + fault + ")";
    }
    outcome.changed = true;
    m_steps.clear();
    m_position = 0;
    // The opened or new state counts as saved at position 0 of the emptied history.
    m_saved = 0;
    m_name = change.Name();
    Notify();
    return outcome;
}

// Undo restores the before snapshot of step m_position - 1, and Redo restores the after snapshot
// of step m_position.
ChangeOutcome Editor::Move(bool back)
{
    ChangeOutcome outcome;
    // With nothing to move to, the outcome is unchanged and observers are not told.
    if (back ? !CanUndo() : !CanRedo())
        return outcome;
    const Step& step = back ? m_steps[m_position - 1] : m_steps[m_position];
    m_model = WithDisplayOf(back ? step.before : step.after, m_model);
    m_position = back ? m_position - 1 : m_position + 1;
    outcome.changed = true;
    Notify();
    return outcome;
}

wxString Editor::UndoName() const
{
    return CanUndo() ? m_steps[m_position - 1].name : wxString();
}

wxString Editor::RedoName() const
{
    return CanRedo() ? m_steps[m_position].name : wxString();
}

// The saved position becomes the current history position; ApplySet resets it to kNoPosition when
// the step it points at is cut away.
void Editor::MarkSaved(const wxString& name)
{
    m_name = name;
    m_saved = m_position;
}

}  // namespace kvistborg
