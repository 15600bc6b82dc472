// Precompiled for every target: the standard and Qt headers nearly every
// file includes. Each target builds it with its own Qt modules' defines.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#ifdef QT_WIDGETS_LIB
#include <QtWidgets>
#endif

#ifdef QT_TESTLIB_LIB
#include <QtTest>
#endif
