// The controls' rules.
#include "base/control_model.h"

#include "base/number_text.h"

#include <algorithm>

namespace {

constexpr long long Lowest16 = -32768;
constexpr long long Highest16 = 32767;

// Clamps while the value is still wide, so the narrowing cannot wrap: 40000 gives 32767.
int To16Bit(long long value) {
    return static_cast<int>(std::clamp(value, Lowest16, Highest16));
}

} // namespace

void MemoState::SetLine(int index, const std::string& text) {
    if (index < 0)
        return;
    if (static_cast<int>(lines.size()) <= index)
        lines.resize(static_cast<std::size_t>(index) + 1);
    lines[static_cast<std::size_t>(index)] = text;
}

std::string MemoState::Line(int index) const {
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(index)]
                                                                  : std::string();
}

void EditState::SetText(const std::string& text) {
    if (text == text_)
        return;
    // Stored before the handler runs, so a handler that reads Text() sees the new text, and one
    // that sets the same text again ends at the test above.
    text_ = text;
    if (onChange_)
        onChange_();
}

void UpDownModel::SetMin(int value) {
    min_ = To16Bit(value);
    const int before = position_;
    // Works on the stored position without reading the edit. With position 0 and Max 100, a Min of
    // 10 moves it to 10 and writes "10"; if the position stays put, whatever is typed in the edit
    // is left alone.
    Store(position_);
    if (position_ != before)
        WriteAssociate();
}

void UpDownModel::SetMax(int value) {
    max_ = To16Bit(value);
    const int before = position_;
    Store(position_);
    if (position_ != before)
        WriteAssociate();
}

int UpDownModel::Position() {
    int typed = 0;
    // Unusable text leaves the last good position in force, and the edit is not corrected here.
    if (ReadAssociate(typed))
        position_ = typed;
    return position_;
}

void UpDownModel::SetPosition(long long value) {
    // The position must be stored before the edit is written, because the write can run OnChange,
    // and a handler may ask for the position.
    Store(value);
    WriteAssociate();
}

void UpDownModel::StepBy(int delta) {
    // Added as long long so that a large delta cannot overflow before Store clamps it.
    Store(static_cast<long long>(Position()) + delta);
    WriteAssociate();
}

void UpDownModel::SetAssociate(TextField* edit) {
    // The edit is not owned: it must outlive this link or be detached with null. Linking
    // overwrites its text with the stored position.
    associate_ = edit;
    WriteAssociate();
}

bool UpDownModel::AssociateValid() const {
    int typed = 0;
    return !associate_ || ReadAssociate(typed);
}

void UpDownModel::Store(long long value) {
    // Min above Max may be set in passing; the position then stays between
    // the two whichever way round they are.
    const long long low = std::min(min_, max_);
    // std::clamp needs its bounds in order; Min 50 with Max 10 gives 10..50.
    const long long high = std::max(min_, max_);
    position_ = static_cast<int>(std::clamp<long long>(To16Bit(value), low, high));
}

bool UpDownModel::ReadAssociate(int& value) const {
    if (!associate_)
        return false;
    const std::string text = associate_->Text();
    // The edit holds a decimal number; the hexadecimal forms StrToInt also
    // knows are no number here.
    if (text.find_first_of("$xX") != std::string::npos)
        return false;
    int typed = 0;
    try {
        typed = StrToInt(text);
    } catch (const EConvertError&) {
        return false;
    }
    // Out-of-range text is refused, not clamped: with Max 100, "150" keeps the earlier position.
    // `value` is written on success only.
    if (typed < std::min(min_, max_) || typed > std::max(min_, max_))
        return false;
    value = typed;
    return true;
}

void UpDownModel::WriteAssociate() {
    if (!associate_)
        return;
    // Writing the text it already has would only move a user's cursor.
    const std::string text = IntToStr(position_);
    if (associate_->Text() != text)
        associate_->SetText(text);
}

void ComboState::Select(int row) {
    current = row >= 0 && row < static_cast<int>(items.size()) ? row : -1;
    text = current >= 0 ? items[static_cast<std::size_t>(current)] : std::string();
}

int ComboState::ItemIndex() const {
    // The selected row is tried first because items may repeat: with a, b, a and row 2 selected
    // the answer is 2, where the search below would give 0.
    if (current >= 0 && current < static_cast<int>(items.size()) && items[static_cast<std::size_t>(current)] == text)
        return current;
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}
