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

  // The device the page is on, for the program to choose the phone arrangement: its size in CSS pixels at
  // scale 1, without an on-screen keyboard (size[0], size[1]); 1 when it is a touch screen.
  lumbo_page_device__deps: ["$setValue"],
  lumbo_page_device: (size) => {
    const device = typeof window.lumboDevice === "function" ? window.lumboDevice() : { touch: false, width: 0, height: 0 };
    setValue(size, device.width, "i32");
    setValue(size + 4, device.height, "i32");
    return device.touch ? 1 : 0;
  },

  // While a window is laid out for a phone, the title bars' buttons (Qt draws them 18 px square inside its
  // screen's shadow tree) are made touch targets of 44 px, their title at a phone's reading size.
  lumbo_page_phone: (on) => {
    if (typeof window.lumboPhone === "function")
      window.lumboPhone(!!on);
    const root = document.querySelector("#qt-shadow-container")?.shadowRoot;
    if (!root)
      return;
    let style = root.getElementById("lumbo-phone-style");
    if (!on) {
      style?.remove();
      return;
    }
    if (style)
      return;
    style = document.createElement("style");
    style.id = "lumbo-phone-style";
    style.textContent = ".title-bar { height: 44px; }\n" +
      ".title-bar .image-button { width: 44px; height: 44px; }\n" +
      ".title-bar .window-name { font-size: 16px; }\n";
    root.append(style);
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
