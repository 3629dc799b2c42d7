// Part of every program that draws, in the sanitizer build alone.
//
// The graphics driver keeps a few tables for as long as the process lives. Once it is unloaded nothing points at them
// any more, and the leak checker reports them under no name that a suppression could match. So it stays loaded.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
