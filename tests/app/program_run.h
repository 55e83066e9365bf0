// The program run as a script runs it, for the tests that read what it
// prints: its exit code, standard output and standard error.
#pragma once

#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// This process's environment in the C locale, whose language is English and
// whose separator is a point; then `changes` (an unset value removes the
// variable).
inline QProcessEnvironment CLocaleEnvironment(const QList<QPair<QString, QString>>& changes = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(name);
    env.insert("LC_ALL", "C");
    for (const auto& [name, value] : changes) {
        if (value.isNull())
            env.remove(name);
        else
            env.insert(name, value);
    }
    return env;
}

// What `process` gave once it ended: a crash, or no end within two minutes,
// leaves the exit code at -1.
inline ProgramRun Outcome(QProcess& process) {
    ProgramRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// `line` (a program and its arguments) under `env`, to its end.
inline ProgramRun RunLine(const QStringList& line, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(line.first(), line.mid(1));
    return Outcome(process);
}
