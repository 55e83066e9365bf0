// The windows' controls as plain data, with the event rules the windows are
// designed on, so that one implementation of the windows' behaviour drives
// both the desktop's widgets and the browser's page:
//
//  - an edit's OnChange runs on every change of its text, by the user or by
//    code (setting the text it already has is no change);
//  - an up-down holds a signed 16-bit position within Min..Max; with an
//    associated edit, every change of the position writes the edit (which
//    runs the edit's OnChange), and reading the position first takes the
//    edit's text when that is a whole number within Min..Max;
//  - a list field's item index is the row whose text equals the field's text
//    exactly; selecting a row from code raises no event.
//
// Pure C++: no user-interface library. The numbers are read and written with
// the program's number texts (base/number_text.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

struct LabelState {
    std::string text;
    bool visible = true;
};

struct MemoState {
    std::vector<std::string> lines;

    // Replaces line `index` (0 = the first); missing lines are added empty.
    void SetLine(int index, const std::string& text);
    // Line `index`, or an empty text when there are fewer lines.
    std::string Line(int index) const;
};

struct CheckState {
    bool checked = false;
};

// Something that holds a text an up-down can read and write: an edit of the
// windows' model, or a widget on the desktop.
class TextField {
public:
    virtual ~TextField() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class EditState : public TextField {
public:
    EditState() = default;
    explicit EditState(std::string text) : text_(std::move(text)) {}
    // An edit is a place other parts point at (up-downs, handlers): never
    // copied or moved once made.
    EditState(const EditState&) = delete;
    EditState& operator=(const EditState&) = delete;

    std::string Text() const override { return text_; }
    // Sets the text; when it differs, the change handler runs.
    void SetText(const std::string& text) override;
    // The handler of OnChange (empty: none).
    void OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    std::string text_;
    std::function<void()> onChange_;
};

class UpDownModel {
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    // Both clamp into 16 bits; the position is kept within the range (the
    // associated edit rewritten if it moved).
    void SetMin(int value);
    void SetMax(int value);

    // The position, first re-read from the associated edit (see above).
    int Position();
    // The stored position, the associated edit not consulted.
    int StoredPosition() const { return position_; }
    // Clamps, stores and writes the associated edit.
    void SetPosition(long long value);
    // One step as a user makes it: +1 or -1 from the re-read position,
    // clamped, the associated edit written. No wrap-around at the ends.
    void StepBy(int delta);

    void SetAssociate(TextField* edit);
    TextField* Associate() const { return associate_; }
    // Whether the associated edit's text is what the position uses (a whole
    // number within the range); true without an associated edit.
    bool AssociateValid() const;

private:
    void Store(long long value);
    bool ReadAssociate(int& value) const;
    void WriteAssociate();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    TextField* associate_ = nullptr;
};

struct ComboState {
    std::vector<std::string> items;
    std::string text; // the field's text
    int current = -1; // the row selected last (the field may have been edited since)

    // Selects a row from code (-1: none, the field emptied); no event.
    void Select(int row);
    // The row whose text equals the field's text exactly, or -1.
    int ItemIndex() const;
};
