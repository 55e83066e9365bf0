// The core's tests of the program without a face: programs made as the page
// makes them.
#pragma once

#include "core/program.h"
#include "base/number_text.h"
#include "program_test_support.h"

#include <gtest/gtest.h>

// Programs as the page makes them, in the program's own language (Russian
// texts) with a decimal point.
class ProgramWithForms : public ::testing::Test {
protected:
    void SetUp() override {
        forms_ = DesignedForms();
        ASSERT_TRUE(forms_["TForm1"].IsObject()) << HELVARIN_FORMS_JSON;
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator(separator_); }

    // A program as the page makes it, today being 2026-12-16.
    Program Made() const { return Program(forms_, HELVARIN_MAGNETIC_DATA_DIR, CalendarDate{2026, 12, 16}); }

private:
    Json forms_;
    char separator_ = DecimalSeparator();
};
