// The pictures of a run without a window (--plot, --sheet): the error
// window's plot drawn as the window draws it, and the field sheet's page, on a
// QGuiApplication with fonts and no window.
#pragma once

#include "app/headless_run.h"

#include <memory>

class TCanvas;

class QtHeadlessPictures : public HeadlessPictures {
public:
    QtHeadlessPictures();
    ~QtHeadlessPictures() override;

    std::unique_ptr<QCoreApplication> Application(int& argc, char** argv) override;
    DrawingCanvas& Plot() override;
    std::optional<OptionFailure> SavePlot(const std::string& fileName) override;
    std::optional<OptionFailure> SaveSheet(const Program& program, const std::string& fileName) override;

private:
    std::unique_ptr<TCanvas> plot_;
};
