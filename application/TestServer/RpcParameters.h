#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <vector>

namespace spix {

enum class ParameterType { String, Integer };

struct Parameter
{
    QString name;
    ParameterType type;
};

// The request's params, given by position (an array) or by name (an object),
// as the values of the declared parameters in their order. Every parameter is
// required and nothing else may be given; a wrong count, name or type throws
// RpcFailure with invalidParams.
QJsonArray checkedArguments(const QJsonValue& params, const std::vector<Parameter>& declared);

} // namespace spix
