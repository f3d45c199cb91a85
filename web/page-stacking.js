// What the page is told of the program's windows, and the program's end (src/webpage.cpp calls these).
// An emscripten JavaScript library: linked into lumbo.js with --js-library, each function imported by the
// program under its name.
addToLibrary({
  // The window that has the focus, by its name in the program, for the page's scripts (and the browser
  // test), and the moment each window first came up.
  lumbo_page_window__deps: ["$UTF8ToString"],
  lumbo_page_window: (name) => {
    const window_ = UTF8ToString(name);
    document.body.dataset.window = window_;
    const shown = (window.lumboWindowShown = window.lumboWindowShown || {});
    if (!(window_ in shown))
      shown[window_] = performance.now();
  },

  // The focused window's outer rectangle (title bar included) and the size that the largest window shown
  // so far needs, on the program's screen: the page scales the screen down when that does not fit, and
  // tells tests where the window is in the page.
  lumbo_page_layout: (x, y, width, height, needWidth, needHeight) => {
    if (typeof window.lumboLayout === "function")
      window.lumboLayout({ x, y, width, height }, { width: needWidth, height: needHeight });
  },

  // Whether a run is going: the page asks before it is left (reloaded, closed, navigated away) only then.
  lumbo_page_run: (going) => {
    if (going)
      document.body.dataset.run = "1";
    else
      delete document.body.dataset.run;
  },

  // The page that serves the program may say how it ends (window.lumboEnded); without one, the page's
  // content is replaced here by a line that says so.
  lumbo_page_end: () => {
    if (typeof window.lumboEnded === "function") {
      window.lumboEnded();
      return;
    }
    document.title = "Lumbó has ended";
    const text = document.createElement("p");
    text.textContent = "Lumbó has ended. ";
    const again = document.createElement("a");
    again.href = location.href;
    again.textContent = "Start again";
    text.append(again);
    document.body.replaceChildren(text);
  },
});
