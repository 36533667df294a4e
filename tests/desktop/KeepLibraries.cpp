// Preloaded into the game. Once the GL driver is unloaded, what its globals point to looks like a leak
// of nobody's; while it stays loaded the leak check needs no exception for it.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
