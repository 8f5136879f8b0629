#pragma once

#include <QString>

#include <exception>

namespace vormel {

// Why an error happened and what the user can do, where the error knows it (a serial
// error's detail: the dialout group, the ports that exist, ...); empty otherwise. The
// boxes show it below the error's own message.
QString ErrorDetail(const std::exception& error);

} // namespace vormel
