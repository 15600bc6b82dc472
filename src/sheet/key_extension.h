#pragma once

#include <QString>

struct SheetContext;

/// The text a programmable key's extension value shows for its function
/// code: the name of an item of the key functions (11, 16), the tenant-1
/// station number of a port or of a station group's port, "*" for the
/// digit 10 (27, 36), or the value itself. Some codes depend on the system
/// kind (17 and 18 number their ports differently).
QString GetKeyExtensionText(SheetContext& context, int function, int value);
