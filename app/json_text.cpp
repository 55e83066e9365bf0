// JSON text with 17-digit numbers, independent of the C library's locale;
// numbers and strings written by the core's JSON writer.
#include "app/json_text.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

// Serialises a QJsonValue tree into one growing byte array. Write picks the form by type, and the
// array and object writers call it back for their members with the depth raised by one. The depth
// alone sets the indentation. A container places the separator and line break before each member,
// so Write adds only the value itself.
QByteArray Indent(int depth) {
    return QByteArray(4 * depth, ' ');
}

QByteArray QuotedText(const QString& text) {
    return QByteArray::fromStdString(JsonString(text.toStdString()));
}

bool IsScalar(const QJsonValue& value) {
    return !value.isArray() && !value.isObject();
}

// Declared ahead because the two container writers and Write call each other.
void Write(QByteArray& out, const QJsonValue& value, int depth);

void WriteArray(QByteArray& out, const QJsonArray& array, int depth) {
    // Rows of numbers (vectors, memo lines) stay on one line.
    const bool flat =
        std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return IsScalar(v); });
    out += '[';
    for (qsizetype i = 0; i < array.size(); ++i) {
        out += i == 0 ? "" : ",";
        // A flat array comes out as [1, 2]; otherwise each element starts its own line, at depth 1
        // after 8 blanks.
        out += flat ? (i == 0 ? QByteArray() : QByteArray(" ")) : "\n" + Indent(depth + 1);
        Write(out, array.at(i), depth + 1);
    }
    // An empty array counts as flat and is written as [].
    if (!flat && !array.isEmpty())
        out += "\n" + Indent(depth);
    out += ']';
}

void WriteObject(QByteArray& out, const QJsonObject& object, int depth) {
    out += '{';
    bool first = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        out += first ? "\n" : ",\n";
        first = false;
        out += Indent(depth + 1) + QuotedText(it.key()) + ": ";
        Write(out, it.value(), depth + 1);
    }
    // `first` is still true for an empty object, which therefore stays {} on one line.
    if (!first)
        out += "\n" + Indent(depth);
    out += '}';
}

void Write(QByteArray& out, const QJsonValue& value, int depth) {
    switch (value.type()) {
    case QJsonValue::Object:
        WriteObject(out, value.toObject(), depth);
        break;
    case QJsonValue::Array:
        WriteArray(out, value.toArray(), depth);
        break;
    case QJsonValue::String:
        out += QuotedText(value.toString());
        break;
    case QJsonValue::Double:
        out += QByteArray::fromStdString(JsonNumber(value.toDouble()));
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Null:
    // JSON has no undefined value, so null keeps the text valid.
    case QJsonValue::Undefined:
        out += "null";
        break;
    }
}

} // namespace

QByteArray ToJsonText(const QJsonValue& value) {
    QByteArray out;
    Write(out, value, 0);
    return out + '\n';
}
