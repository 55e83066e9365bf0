// The JSON report: models, the generic control walk, and the messages.
#include "app/json_report.h"

#include "app/control_states.h"
#include "app/json_text.h"

namespace {

// Assembles the report as one JSON object: each window brings a model prepared by the caller,
// while its controls are read by ControlStates during the call. ReportJson builds the tree and
// JsonReport turns it into text. Of a message, only the caption and the text are kept.
QJsonArray MessagesJson(const std::vector<RecordedMessage>& messages) {
    QJsonArray list;
    for (const RecordedMessage& message : messages)
        list.append(QJsonObject{{"caption", QString::fromStdString(message.caption)},
                                {"text", QString::fromStdString(message.text)}});
    return list;
}

} // namespace

// Converts nested arrays and objects by recursion; a value of none of the tested kinds becomes
// null. QJsonObject sorts its keys, so the order of insertion is not kept.
QJsonValue ToQJson(const Json& value) {
    if (value.IsBool())
        return value.AsBool();
    if (value.IsNumber())
        return value.AsNumber();
    if (value.IsString())
        return QString::fromStdString(value.AsString());
    if (value.IsArray()) {
        QJsonArray array;
        for (const Json& item : value.AsArray())
            array.append(ToQJson(item));
        return array;
    }
    if (value.IsObject()) {
        QJsonObject object;
        for (const auto& [key, item] : value.AsObject())
            object.insert(QString::fromStdString(key), ToQJson(item));
        return object;
    }
    return QJsonValue(QJsonValue::Null);
}

QJsonArray VectorJson(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// `values` must hold at least `count` numbers; a count of zero gives an empty array.
QJsonArray NumbersJson(const double* values, int count) {
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(values[i]);
    return list;
}

QJsonArray VectorsJson(const Vector3* vectors, int count) {
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(VectorJson(vectors[i]));
    return list;
}

QJsonObject ReportJson(const std::vector<FormReport>& forms, const std::vector<RecordedMessage>& messages,
                       const QJsonObject& extra) {
    // Insertion replaces an existing key, so a window's name or "messages" wins over the same key
    // in `extra`.
    QJsonObject report = extra;
    // Each `form` pointer must be set by now, because ControlStates reads its children.
    for (const FormReport& form : forms)
        report.insert(form.name, QJsonObject{{"model", form.model}, {"controls", ControlStates(form.form)}});
    report.insert("messages", MessagesJson(messages));
    return report;
}

QByteArray JsonReport(const std::vector<FormReport>& forms, const std::vector<RecordedMessage>& messages,
                      const QJsonObject& extra) {
    return ToJsonText(ReportJson(forms, messages, extra));
}
