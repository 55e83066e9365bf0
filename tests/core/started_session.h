// A main window's session started as either face starts it, without a
// window: the designed controls' settings the session needs, then the
// designed start and the command line's presets.
#pragma once

#include "core/startup/command_line.h"
#include "core/sessions/main_session.h"

#include <memory>
#include <string>
#include <vector>

// The designed controls' settings the session needs (as the form describes
// them, in Russian), then the designed start and `presets`; what the
// command line's notes say of them goes to `notes` when given.
inline std::unique_ptr<MainSession> Started(const std::vector<std::string>& presets = {},
                                            std::vector<std::string>* notes = nullptr) {
    auto session = std::make_unique<MainSession>();
    MainSession& s = *session;
    const char* edits[3] = {"80,0", "28,2", "-30,0"};
    EditState* satelliteEdits[3] = {&s.Edit1, &s.Edit2, &s.Edit3};
    UpDownModel* satelliteUpDowns[3] = {&s.UpDown1, &s.UpDown2, &s.UpDown3};
    const int positions[3] = {800, 282, -300};
    for (int i = 0; i < 3; ++i) {
        satelliteEdits[i]->SetText(edits[i]);
        satelliteUpDowns[i]->SetMin(-1800);
        satelliteUpDowns[i]->SetMax(1800);
        satelliteUpDowns[i]->SetPosition(positions[i]);
    }
    const struct {
        UpDownModel* upDown;
        int min, max, position;
    } site[] = {{&s.UpDownBreadthPlaceGradus, -90, 90, 52},
                {&s.UpDownBreadthPlaceMinut, 0, 59, 6},
                {&s.UpDownLongitudePlaceGradus, -180, 180, 29},
                {&s.UpDownLongitudePlaceMinut, 0, 59, 21}};
    for (const auto& c : site) {
        c.upDown->SetMin(c.min);
        c.upDown->SetMax(c.max);
        c.upDown->SetPosition(c.position);
    }
    s.MemoTekst.lines = {"поворота оси от направления на юг", "спутника над горизонтом",
                         "на спутник, от направления на юг"};
    for (MemoState* memo : {&s.Memo1, &s.Memo2, &s.Memo3})
        memo->lines = {"", "", "", ""};
    std::vector<std::string> parameters{"helvarin"};
    parameters.insert(parameters.end(), presets.begin(), presets.end());
    // One pixel a character: the lists' layout does not matter here.
    s.Start([](const std::string& text) { return static_cast<int>(text.empty() ? 1 : text.size()); });
    std::vector<std::string> taken = ApplyCommandLine(s, parameters);
    if (notes)
        *notes = std::move(taken);
    return session;
}
