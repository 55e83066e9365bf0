// The JSON report: each window's model and controls, and the messages raised.
//
//   {"Form1": {"model": {...}, "controls": {...}},
//    "messages": [{"caption": "...", "text": "..."}]}
//
// A window's model comes from its own report code (Form1Model for the main
// window, form1_report.h); its controls come from the generic walk of control_states.h. A
// further window joins the report as one more FormReport.
#pragma once

#include "core/json.h"
#include "geometry/vector.h"
#include "base/message_recorder.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <vector>

class QWidget;

struct FormReport {
    QString name; // the window's designed name: "Form1"
    QJsonObject model;
    QWidget* form = nullptr;
};

// `extra` holds further top-level entries ("Sheet").
QJsonObject ReportJson(const std::vector<FormReport>& forms, const std::vector<RecordedMessage>& messages,
                       const QJsonObject& extra = {});

// The report as text (see json_text.h for the number form).
QByteArray JsonReport(const std::vector<FormReport>& forms, const std::vector<RecordedMessage>& messages,
                      const QJsonObject& extra = {});

// A core JSON value (core/json.h) as Qt's.
QJsonValue ToQJson(const Json& value);

// Model fields as JSON numbers: a vector [x, y, z]; arrays of numbers and of
// vectors.
QJsonArray VectorJson(const Vector3& v);
QJsonArray NumbersJson(const double* values, int count);
QJsonArray VectorsJson(const Vector3* vectors, int count);
