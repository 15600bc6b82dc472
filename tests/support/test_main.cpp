#include "support/test_main.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QtTest>
#include <sqlite3.h>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

#include "platform/events/handler_depth.h"

namespace testmain {
namespace {

struct Topic
{
    App app;
    Factory factory;
};

std::map<std::string, Topic>& topics()
{
    static std::map<std::string, Topic> registered;
    return registered;
}

std::string baseName(const char* path)
{
    std::string name(path);
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

int listTopics(const char* program)
{
    std::fprintf(stderr, "usage: %s <topic> [Qt Test options]\ntopics:\n", program);
    for (const auto& entry : topics())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

// The application object of a topic, made as Qt Test's main macros make it.
std::unique_ptr<QCoreApplication> makeApp(App app, int& argc, char** argv)
{
    std::unique_ptr<QCoreApplication> made;
    switch (app) {
    case App::None:
        return nullptr;
    case App::Core:
        made = std::make_unique<QCoreApplication>(argc, argv);
        break;
    case App::Widgets:
#if defined(QT_WIDGETS_LIB)
        // As the program runs: a window is not deleted under its own handler.
        made = std::make_unique<events::HandlerSafeApplication<QApplication>>(argc, argv);
#elif defined(QT_GUI_LIB)
        made = std::make_unique<QGuiApplication>(argc, argv);
#else
        made = std::make_unique<QCoreApplication>(argc, argv);
#endif
        break;
    }
    made->setAttribute(Qt::AA_Use96Dpi, true);
    return made;
}

// A test never outlives a power cut, so no connection it opens waits for the
// disk to confirm a write: on a busy machine those waits were most of the
// slow topics' time. What a commit or a rollback leaves is unchanged.
//
// Each connection also answers `test_connection_handle()` with its own
// handle, for a test that works on a file the program holds open with the
// engine's calls (tests/sheets/every/working_copy.h).
int setUpConnection(sqlite3* db, const char** /*error*/, const sqlite3_api_routines* /*api*/)
{
    const auto handle = [](sqlite3_context* context, int, sqlite3_value**) {
        sqlite3_result_int64(context, sqlite3_int64(reinterpret_cast<std::intptr_t>(
                                          sqlite3_context_db_handle(context))));
    };
    const int made =
        sqlite3_create_function(db, "test_connection_handle", 0, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                nullptr, handle, nullptr, nullptr);
    if (made != SQLITE_OK)
        return made;
    return sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

} // namespace

bool registerTopic(const char* sourceFile, App app, Factory factory)
{
    topics()[baseName(sourceFile)] = Topic{app, std::move(factory)};
    return true;
}

} // namespace testmain

int main(int argc, char* argv[])
{
    using namespace testmain;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&setUpConnection));
    if (argc < 2)
        return listTopics(argv[0]);
    const auto found = topics().find(argv[1]);
    if (found == topics().end())
        return listTopics(argv[0]);
    // Qt Test sees the program and the options after the topic.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    int count = int(args.size()) - 1;
    const auto app = makeApp(found->second.app, count, args.data());
    const std::unique_ptr<QObject> test = found->second.factory();
    return QTest::qExec(test.get(), count, args.data());
}
