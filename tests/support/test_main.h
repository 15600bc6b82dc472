#pragma once

// One test executable per folder: every topic file registers its test class
// under its own file name, and CTest names the topic to run on the command
// line, so each topic still runs in a process of its own.

#include <functional>
#include <memory>

#include <QObject>

namespace testmain {

/// The application object a topic needs, as Qt Test's own main macros make it.
enum class App
{
    None,    // QTEST_APPLESS_MAIN
    Core,    // QTEST_GUILESS_MAIN
    Widgets, // QTEST_MAIN
};

using Factory = std::function<std::unique_ptr<QObject>()>;

/// Registers the test class of the file `sourceFile`; the topic is the file's
/// base name ("version_up_test.cpp" is "version_up_test").
bool registerTopic(const char* sourceFile, App app, Factory factory);

} // namespace testmain

#define VARNIK_TEST_TOPIC(TestObject, app)                                                         \
    namespace {                                                                                    \
    [[maybe_unused]] const bool registered_##TestObject = testmain::registerTopic(                 \
        __FILE__, app, [] { return std::unique_ptr<QObject>(new TestObject); });                   \
    }

#define VARNIK_TEST_MAIN(TestObject) VARNIK_TEST_TOPIC(TestObject, testmain::App::Widgets)
#define VARNIK_TEST_GUILESS_MAIN(TestObject) VARNIK_TEST_TOPIC(TestObject, testmain::App::Core)
#define VARNIK_TEST_APPLESS_MAIN(TestObject) VARNIK_TEST_TOPIC(TestObject, testmain::App::None)
