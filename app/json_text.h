// JSON text for the reports: QJsonValue trees written with every number at
// 17 significant digits as the core writes them (JsonNumber, core/json.h; the
// shortest form QJsonDocument writes can hide which double a script is
// comparing against), UTF-8, indented by four.
#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QJsonValue>

QByteArray ToJsonText(const QJsonValue& value);
