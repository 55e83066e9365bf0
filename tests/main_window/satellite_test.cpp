// The three satellite groups: steps of the up-downs, typed longitudes and
// picked rows, each keeping the edit, the up-down and the list in line.
#include "main_window_fixture.h"

namespace {

// The up-down counts tenths of a degree: the right satellite starts at -30.0 (position -300), and
// one click down gives -301, so -30.1. No row has that longitude, so the list must drop its
// selection and its text rather than keep showing the old satellite.
TEST_F(MainWindowTest, OneStepDownLeavesTheCatalogue) {
    Start();
    ClickDown("UpDown3");
    EXPECT_EQ(form->Session().SatLongitude[2], -30.1);
    EXPECT_EQ(EditText("Edit3"), "-30,1");
    EXPECT_EQ(Position("UpDown3"), -301);
    EXPECT_EQ(Combo("ComboBox3")->currentIndex(), -1);
    EXPECT_EQ(Combo("ComboBox3")->currentText(), "");
}

TEST_F(MainWindowTest, StepsStopAtTheEndsOfTheOrbit) {
    // Each case starts one tenth inside an end, 1799 being 179.9°, so the first click reaches the
    // end and the second must change nothing. Rows are matched by signed longitude: 180 finds row
    // 0, while -180, the same place on the orbit, finds none.
    const struct {
        int from;
        bool up;
        int position;
        const char* edit;
        int row;
    } cases[] = {{1799, true, 1800, "180", 0}, {-1799, false, -1800, "-180", -1}};
    for (const auto& c : cases) {
        Start();
        UpDown("UpDown1")->SetPosition(c.from);
        // The second click finds the end and stays there.
        c.up ? ClickUp("UpDown1", 2) : ClickDown("UpDown1", 2);
        EXPECT_EQ(Position("UpDown1"), c.position);
        EXPECT_EQ(EditText("Edit1"), c.edit);
        EXPECT_EQ(Combo("ComboBox1")->currentIndex(), c.row);
        EXPECT_EQ(form->Session().SatLongitude[0], c.position / 10.0);
    }
}

TEST_F(MainWindowTest, PickedRowsSetTheLongitude) {
    const struct {
        int row;
        double longitude;
        const char* edit;
        int position;
    } cases[] = {
        {99, -0.8, "-0,8", -8}, {102, -4.3, "-4,3", -43}, {0, 180.0, "180", 1800}, {45, 80.0, "80", 800}};
    // One window serves all cases, so each pick replaces the row picked before it. Row 45 comes
    // last because it is the start-up row: by then the group has left it, and picking it is a real
    // change.
    Start();
    for (const auto& c : cases) {
        Pick("ComboBox1", c.row);
        EXPECT_EQ(form->Session().SatLongitude[0], c.longitude);
        EXPECT_EQ(EditText("Edit1"), c.edit);
        EXPECT_EQ(Position("UpDown1"), c.position);
    }
}

// The position drops digits beyond the tenths towards zero: 28.26 gives 282 and -4.36 gives -43.
// The row is not simply looked up from that position, since 28,26 stores the 282 of 28.2 and still
// finds no row, whereas -4,36 does find the row of -4.3. The sign counts too: 4,36 finds nothing.
TEST_F(MainWindowTest, TypedLongitudesFollowTheirTenths) {
    const struct {
        const char* typed;
        double longitude;
        int position;
        int row;
        const char* shown; // the edit afterwards
    } cases[] = {
        {"28,26", 28.26, 282, -1, "28,26"}, // matching tenths 283: no row
        {"-4,36", -4.36, -43, 102, "-4,36"}, {"-4,3", -4.3, -43, 102, "-4,3"},
        {"4,36", 4.36, 43, -1, "4,36"},      {"13", 13.0, 130, 90, "13"},
        {"180", 180.0, 1800, 0, "180"},      {"-180", -180.0, -1800, -1, "-180"},
    };
    for (const auto& c : cases) {
        Start();
        // TypeInto adds a leading minus last, so "-180" is first taken as 180, which has row 0.
        // The minus must then clear that row again as well as turn the longitude round.
        TypeInto("Edit2", c.typed);
        EXPECT_EQ(form->Session().SatLongitude[1], c.longitude) << c.typed;
        EXPECT_EQ(Position("UpDown2"), c.position) << c.typed;
        EXPECT_EQ(Combo("ComboBox2")->currentIndex(), c.row) << c.typed;
        EXPECT_EQ(EditText("Edit2"), c.shown) << c.typed;
        // Compared exactly with the point of the full typed longitude: a satellite placed from the
        // up-down's tenths, 28.2 instead of 28.26, would fail here.
        EXPECT_EQ(form->Session().SatPos[1].x, SatellitePoint(c.longitude).x) << c.typed;
    }
}

TEST_F(MainWindowTest, TextThatIsNoNumberGivesWayToTheLongitudeInForce) {
    // Typed into the emptied edit, or pasted over its text in one go.
    const struct {
        const char* text;
        bool pasted;
    } cases[] = {{"abc", false}, {"+-", false},   {"2.8,2", true}, {"inf", true},
                 {"nan", true},  {"1e999", true}, {"2,8,2", true}, {" ", false}};
    for (const auto& c : cases) {
        Start();
        const std::string before = Label("LabelUgol");
        // Texts such as "2,8,2" have to arrive in one change. Typed key by key they would pass
        // through 2 and 2,8, which are longitudes in their own right, and 28.2 would no longer be
        // the one in force.
        if (c.pasted)
            PasteInto("Edit2", c.text);
        else
            TypeInto("Edit2", c.text);
        EXPECT_EQ(form->Session().SatLongitude[1], 28.2) << c.text;
        EXPECT_EQ(EditText("Edit2"), "28,2") << c.text;
        EXPECT_EQ(Label("LabelUgol"), before) << c.text;
    }
}

// Typed over the selected text as a person types: a west longitude starts
// with a lone minus, and a keypad may give a point under a comma locale.
TEST_F(MainWindowTest, ALongitudeTypedOverTheSelectionIsTheOneTyped) {
    const struct {
        char separator;
        const char* typed;
        double longitude;
        int position;
        int row;
    } cases[] = {{',', "-0,8", -0.8, -8, 99},
                 {'.', "-0.8", -0.8, -8, 99},
                 {',', "19.2", 19.2, 192, 86},
                 {'.', "19,2", 19.2, 192, 86},
                 {',', "-4,3", -4.3, -43, 102}};
    for (const auto& c : cases) {
        // Set before Start, because the window writes its start-up texts with the separator then
        // in force. SetUp puts the comma back before the next test.
        SetDecimalSeparator(c.separator);
        Start();
        QLineEdit* edit = Control<QLineEdit>("Edit3");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // TypeInto would not do here, as it empties the edit first and types the minus last. Here
        // the minus is the first key, so "-" and "-0," must each survive as typed for the next key
        // to complete them.
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        // The text keeps the separator that was typed, even the one foreign to the locale: "19.2"
        // is read as 19.2 under a comma and is not rewritten.
        EXPECT_EQ(EditText("Edit3"), c.typed) << c.typed;
        EXPECT_EQ(form->Session().SatLongitude[2], c.longitude) << c.typed;
        EXPECT_EQ(form->Session().SatPos[2].x, SatellitePoint(c.longitude).x) << c.typed;
        EXPECT_EQ(Position("UpDown3"), c.position) << c.typed;
        EXPECT_EQ(Combo("ComboBox3")->currentIndex(), c.row) << c.typed;
        EXPECT_FALSE(IsMarkedInvalid(*edit)) << c.typed;
    }
}

// The start of a number stays as typed and a number beyond the orbit's
// longitudes is not taken: the longitude in force stays, the edit is marked
// and says what it takes.
TEST_F(MainWindowTest, TextTheLongitudeCannotUseYetStaysMarked) {
    const std::string example =
        "Долгота в градусах, восточная положительная, западная отрицательная: например -30,5";
    const std::string range =
        "Долгота от -180 до 180 градусов, восточная положительная, западная отрицательная";
    const struct {
        const char* typed;
        std::string tip;
        // Pressed with the cursor at the end of the pasted text, so it works only if that text was
        // left alone: "-" and 5 give -5, "-0," and 8 give -0.8, and 200 less its last digit gives
        // 20.
        Qt::Key next; // the key that makes it a longitude
        double longitude;
    } cases[] = {{"-", example, Qt::Key_5, -5.0},
                 {"-0,", example, Qt::Key_8, -0.8},
                 {"200", range, Qt::Key_Backspace, 20.0}};
    for (const auto& c : cases) {
        Start();
        const std::string axis = Label("LabelUgol");
        // Pasted, since typing 200 would take 2 and then 20 on the way and the longitude would no
        // longer be 80.
        PasteInto("Edit1", c.typed);
        QLineEdit* edit = Control<QLineEdit>("Edit1");
        EXPECT_EQ(EditText("Edit1"), c.typed);
        EXPECT_EQ(form->Session().SatLongitude[0], 80.0) << c.typed;
        EXPECT_EQ(Position("UpDown1"), 800) << c.typed;
        EXPECT_EQ(Label("LabelUgol"), axis) << c.typed;
        EXPECT_TRUE(IsMarkedInvalid(*edit)) << c.typed;
        EXPECT_EQ(edit->toolTip().toStdString(), c.tip) << c.typed;
        QTest::keyClick(edit, c.next);
        EXPECT_FALSE(IsMarkedInvalid(*edit)) << c.typed;
        EXPECT_EQ(form->Session().SatLongitude[0], c.longitude) << c.typed;
    }
}

// An empty edit is treated unlike text that is no number: it stays empty instead of being refilled
// with the longitude in force, so a person can clear it and then type.
TEST_F(MainWindowTest, ClearingAnEditChangesNothingElse) {
    Start();
    ClearEdit("Edit1");
    EXPECT_EQ(EditText("Edit1"), "");
    EXPECT_EQ(form->Session().SatLongitude[0], 80.0);
    EXPECT_EQ(Position("UpDown1"), 800);
    EXPECT_EQ(Combo("ComboBox1")->currentIndex(), 45);
    // The two angles add up to 90°: 83°10'52" + 6°49'8".
    EXPECT_EQ(Label("LabelUgol"), "Угол конуса: 83°10'52\" (диклинации:6°49'8\")");
}

TEST_F(MainWindowTest, RowFoundByStepping) {
    Start();
    UpDown("UpDown2")->SetPosition(-42);
    ClickDown("UpDown2");
    EXPECT_EQ(Combo("ComboBox2")->currentIndex(), 102);
    EXPECT_EQ(EditText("Edit2"), "-4,3");
}

// With two equal directions the three satellites no longer fix one cone axis, so each result
// derived from the axis must give way to a text, and the memos keep just their headings.
TEST_F(MainWindowTest, CoincidingSatellitesCannotBeSolvedUntilTheyPart) {
    Start();
    const std::string memo1 = MemoText("Memo1");
    Pick("ComboBox2", 45); // the left satellite's row
    const struct {
        const char* label;
        const char* text;
    } undeterminable[] = {
        {"LabelX0", "X- не определимо"},
        {"LabelY0", "Y- не определимо"},
        {"LabelZ0", "Z- не определимо"},
        {"LabelUgol", "Угол конуса не определим"},
        {"LabelHorisont", "Угол с поверхностью земли неопределим"},
        {"LabelNS", "Угол от направления на юг неопределим"},
        {"LabelVertical", "Угол к отвесу неопределим"},
        {"LabelUgolOS", "Угол к полярной оси неопределим"},
        {"LabelMaxDeviationCone", "Отклонение от конуса не определимо"},
    };
    for (const auto& u : undeterminable)
        EXPECT_EQ(Label(u.label), u.text);
    EXPECT_EQ(MemoText("Memo1"), "Лев.\n\n\n");
    EXPECT_EQ(MemoText("Memo2"), "Цент.\n\n\n");
    EXPECT_EQ(MemoText("Memo3"), "Прав.\n\n\n");

    // Row 80 is 28.2, the centre satellite's start-up longitude. Getting the same angle and memo
    // back shows that the undetermined state leaves nothing behind.
    Pick("ComboBox2", 80);
    EXPECT_EQ(Label("LabelUgol"), "Угол конуса: 83°10'52\" (диклинации:6°49'8\")");
    EXPECT_EQ(MemoText("Memo1"), memo1);
}

// Text typed into the list's own field is not read as a longitude. It stays in the field, while
// the edit and the up-down are written again from the unchanged 80.0.
TEST_F(MainWindowTest, EditingTheListFieldRewritesTheGroupFromTheLongitude) {
    Start();
    QLineEdit* field = Combo("ComboBox1")->lineEdit();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_EQ(Combo("ComboBox1")->currentText().right(1), "x");
    EXPECT_EQ(form->Session().SatLongitude[0], 80.0);
    EXPECT_EQ(EditText("Edit1"), "80"); // no longer "80,0"
    EXPECT_EQ(Position("UpDown1"), 800);
}

// Whether a satellite is below the horizon depends on its own direction and not on the axis, so
// the warnings must outlast a cone that cannot be solved.
TEST_F(MainWindowTest, UndeterminedResultsKeepTheHorizonWarnings) {
    Start({"s1=170", "s2=180", "s3=-170"});
    Pick("ComboBox1", 0); // 180.0°E, the centre satellite's longitude
    EXPECT_EQ(Label("LabelUgol"), "Угол конуса не определим");
    for (const char* warning : {"LabelGorisont1", "LabelGorisont2", "LabelGorisont3"})
        EXPECT_TRUE(Shown(warning)) << warning;
}

TEST_F(MainWindowTest, OuterSatellitesTogetherLeaveTheDeviationUndetermined) {
    Start();
    Pick("ComboBox3", 45);
    // Left and right coincide: the chain stops before any presentation.
    EXPECT_EQ(Label("LabelMaxDeviationCone"), "Отклонение от конуса не определимо");
    EXPECT_EQ(form->Session().ShowConeDeviation(), 0.0);
    // ShowSession words the undetermined deviation differently from the pick, so the label has to
    // be read before this call replaces it.
    form->ShowSession();
    EXPECT_EQ(Label("LabelMaxDeviationCone"), "Отклонение не определимо");
}

TEST_F(MainWindowTest, SatellitesBeyondTheHorizonAreFlagged) {
    Start({"s1=170", "s2=180", "s3=-170"});
    for (const char* warning : {"LabelGorisont1", "LabelGorisont2", "LabelGorisont3"})
        EXPECT_TRUE(Shown(warning)) << warning;
    // A search backwards from index 0 can match only there, so this tests the beginning of the
    // text. Three different longitudes still give a deviation, even with all the satellites below
    // the horizon.
    EXPECT_EQ(Label("LabelMaxDeviationCone").rfind("Отклонение от конуса: ", 0), 0u);
}

TEST_F(MainWindowTest, APointLocaleStartsWithPointsAndKeepsTheSelection) {
    SetDecimalSeparator('.');
    Start();
    EXPECT_EQ(EditText("Edit1"), "80.0");
    EXPECT_EQ(EditText("Edit2"), "28.2");
    EXPECT_EQ(EditText("Edit3"), "-30.0");
    // Select all, type 19: the selection is replaced, not appended to.
    QLineEdit* edit = Control<QLineEdit>("Edit2");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // The 1 is already a longitude and is taken at once. Were the edit rewritten at that moment,
    // the 9 would not join it to make 19.
    QTest::keyClicks(edit, QStringLiteral("19"));
    EXPECT_EQ(EditText("Edit2"), "19");
    EXPECT_EQ(form->Session().SatLongitude[1], 19.0);
    EXPECT_EQ(Position("UpDown2"), 190);
}

// The catalogue's row a satellite's list shows, as the list's field holds it.
QString RowOf(const QComboBox& list, const char* catalogueName) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i).simplified().startsWith(QString::fromUtf8(catalogueName)))
            return list.itemText(i);
    }
    return {};
}

// Typing into a list searches it; what stays shown when the user moves on is
// always the satellite computed: the first row found on Enter, else the row
// in force, never the typed words.
TEST_F(MainWindowTest, AListNeverKeepsShowingASearchThatIsNotComputed) {
    const struct {
        const char* typed;
        bool enter;
        double longitude;        // computed afterwards
        const char* edit;        // the edit afterwards
        const char* row;         // the list's row afterwards
    } cases[] = {{"Hot", false, 80.0, "80", "Express AM2,MD1 80.0°E"},
                 {"Hot", true, 13.0, "13", "Eutelsat Hot Bird 13A,B,C 13.0°E"},
                 {"astra 19", true, 19.2, "19,2", "Astra 1H,1KR,1L,1M,2C 19.2°E"},
                 {"ямал", true, 90.0, "90", "Yamal 201 90.0°E"},
                 {"no such bird", true, 80.0, "80", "Express AM2,MD1 80.0°E"}};
    for (const auto& c : cases) {
        Start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QComboBox* list = Combo("ComboBox1");
        QLineEdit* field = list->lineEdit();
        field->setFocus();
        // Pasted over the field's text, as a keyboard without these letters
        // would enter them.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(list->currentText().toStdString(), c.typed);
        EXPECT_EQ(form->Session().SatLongitude[0], 80.0) << c.typed;
        if (c.enter)
            QTest::keyClick(field, Qt::Key_Return);
        Control<QLineEdit>("Edit2")->setFocus();
        EXPECT_EQ(form->Session().SatLongitude[0], c.longitude) << c.typed;
        EXPECT_EQ(list->currentText().toStdString(), RowOf(*list, c.row).toStdString()) << c.typed;
        EXPECT_EQ(EditText("Edit1"), c.edit) << c.typed;
    }
}

// A longitude beyond the orbit's, typed and left, gives way to the one in
// force: "200" after "20" leaves 20 shown and computed, unmarked.
TEST_F(MainWindowTest, AnEditLeftWithTextItCannotUseShowsTheLongitudeComputed) {
    for (const char* typed : {"200", "-", ""}) {
        Start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TypeInto("Edit1", "20");
        TypeInto("Edit1", typed);
        QLineEdit* edit = Control<QLineEdit>("Edit1");
        Control<QLineEdit>("Edit2")->setFocus();
        EXPECT_EQ(EditText("Edit1"), "20") << typed;
        EXPECT_FALSE(IsMarkedInvalid(*edit)) << typed;
        EXPECT_EQ(form->Session().SatLongitude[0], 20.0) << typed;
        EXPECT_EQ(Combo("ComboBox1")->currentText().toStdString(),
                  RowOf(*Combo("ComboBox1"), "Arabsat 5C 20.0°E").toStdString())
            << typed;
    }
}

} // namespace
