// Linked into the programs the test build runs under AddressSanitizer: the
// test executables and the tool that builds the program databases.
//
// Behind the default 256 MB quarantine every freed block stays unused, so
// each SQLite statement, database copy and grid lands on fresh pages, and
// page faults take most of a run. A 16 MB quarantine still catches a use
// after free of what was freed lately, and runs in two thirds of the time.
//
// Every allocation also records the stack that made it, 30 frames deep by
// default, and fills its first 4 KB with a marker byte: together they took
// a third of an every-sheet run. Ten frames of an allocation's stack still
// name where a freed or overrun block came from (the access itself keeps
// its whole stack), and the marker only ever made a read of memory never
// written show garbage, which the sanitizers do not report either way.
// ASAN_OPTIONS still wins over these.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=10:max_malloc_fill_size=0";
}
