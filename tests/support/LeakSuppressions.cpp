// Allocations that system libraries keep for the life of the process are not our leaks.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libasound\n"
         "leak:libdbus\n"
         "leak:libglib\n";
}
