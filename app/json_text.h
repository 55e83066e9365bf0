// JSON text for the reports: QJsonValue trees written with every number at
// 17 significant digits (the shortest form QJsonDocument writes can hide
// which double a script is comparing against), UTF-8, indented by four.
#pragma once

#include <QByteArray>
#include <QJsonValue>

// Numbers as "%.17g" would write them in the C locale (never a comma);
// a non-finite number, which JSON cannot carry, as null.
QByteArray JsonNumber(double value);

QByteArray ToJsonText(const QJsonValue& value);
