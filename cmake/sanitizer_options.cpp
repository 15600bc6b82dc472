// Linked into the programs the test build runs under AddressSanitizer: the
// test executables and the tool that builds the program databases.
//
// Behind the default 256 MB quarantine every freed block stays unused, so
// each SQLite statement, database copy and grid lands on fresh pages, and
// page faults take most of a run. A 16 MB quarantine still catches a use
// after free of what was freed lately, and runs in two thirds of the time.
// ASAN_OPTIONS still wins over these.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}
