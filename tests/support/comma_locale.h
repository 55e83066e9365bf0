// The C library's locale switched to one that writes numbers with a decimal
// comma (Russian, German: the program's own users), as the desktop's start
// switches it from the environment, and put back at the end of the scope.
// The locales come with the test setup (tools/install-deps test).
#pragma once

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

inline constexpr const char* CommaLocaleNames[] = {"ru_RU.UTF-8", "de_DE.UTF-8"};

class CommaLocale {
public:
    // `fromEnvironment`: through LC_ALL and setlocale(LC_ALL, ""), as
    // QCoreApplication does at start-up; else by its name.
    explicit CommaLocale(const char* name, bool fromEnvironment = false)
        : saved_(std::setlocale(LC_ALL, nullptr)) {
        if (const char* all = std::getenv("LC_ALL"))
            savedAll_ = all, hadAll_ = true;
        if (fromEnvironment) {
            setenv("LC_ALL", name, 1);
            set_ = std::setlocale(LC_ALL, "") != nullptr;
        } else {
            set_ = std::setlocale(LC_ALL, name) != nullptr;
        }
        set_ = set_ && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
    ~CommaLocale() {
        if (hadAll_)
            setenv("LC_ALL", savedAll_.c_str(), 1);
        else
            unsetenv("LC_ALL");
        std::setlocale(LC_ALL, saved_.c_str());
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Whether the locale is in force and writes a decimal comma.
    bool Set() const { return set_; }

private:
    std::string saved_;
    std::string savedAll_;
    bool hadAll_ = false;
    bool set_ = false;
};
