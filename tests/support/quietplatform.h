#pragma once

// The offscreen platform, on which the window tests run, says on every raise() or keyboard grab that it
// cannot do it: hundreds of warnings in a passing run that bury a real failure's output. This handler
// drops exactly those lines of the offscreen platform and passes every other message on to Qt Test.
// It goes once Qt Test has put its own handler in place (a test function or initTestCase) and stays for
// the rest of the run; prepareApplication() installs it.
void quietOffscreenPlatform();
