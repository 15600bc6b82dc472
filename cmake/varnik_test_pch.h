// Precompiled once for every test executable: the program's common headers,
// Qt Test with what it brings in for the Qt modules every test executable
// links (Widgets, Gui, Network), and the widgets the tests drive.
#pragma once

#include "varnik_pch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
