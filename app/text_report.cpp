// The text report's assembly.
#include "app/text_report.h"

QString TextReport(const std::vector<QStringList>& sections, const std::vector<RecordedMessage>& messages) {
    QStringList out;
    for (const QStringList& section : sections) {
        // Tests the lines gathered so far, not the section's position, so an empty first section
        // brings no blank line at the top.
        if (!out.isEmpty())
            out << QString();
        out << section;
    }
    if (!messages.empty())
        out << QString();
    for (const RecordedMessage& message : messages)
        out << QString::fromStdString(message.caption) + ": " + QString::fromStdString(message.text);
    // join puts nothing after the last line, hence the final newline.
    return out.join('\n') + '\n';
}
