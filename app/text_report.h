// The text report: the windows' sections one after another, a blank line
// between them, and then the messages the run raised ("caption: text").
#pragma once

#include "base/message_recorder.h"

#include <QString>
#include <QStringList>

#include <vector>

QString TextReport(const std::vector<QStringList>& sections, const std::vector<RecordedMessage>& messages);
