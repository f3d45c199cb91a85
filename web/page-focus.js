// The browser's focus and accessibility tree for the program's windows (src/webpage.cpp calls these).
// An emscripten JavaScript library: linked into lumbo.js with --js-library, each function imported by the
// program under its name.
addToLibrary({
  // Qt builds the browser's accessibility tree of the windows only once its hidden "Enable Screen Reader"
  // button has been pressed (one per window, inside the screen's shadow tree); the page presses it, so
  // that every window's buttons, boxes and labels are named there from the start. 1 when it was pressed.
  lumbo_page_accessible: () => {
    for (const host of document.querySelectorAll("#qt-shadow-container")) {
      const root = host.shadowRoot;
      if (!root)
        continue;
      for (const button of root.querySelectorAll("button"))
        if (button.textContent === "Enable Screen Reader") {
          button.click();
          return 1;
        }
    }
    return 0;
  },

  // The control with the focus, by its name in the program, and its rectangle on the program's screen,
  // so that the page can keep it in view when a phone's keyboard covers part of the page (with what is
  // kept in view beside it: the kept rectangle holds it).
  lumbo_page_focus__deps: ["$UTF8ToString"],
  lumbo_page_focus: (name, x, y, width, height, keptX, keptY, keptWidth, keptHeight) => {
    document.body.dataset.focus = UTF8ToString(name);
    if (typeof window.lumboFocusRect === "function")
      window.lumboFocusRect(x, y, width, height, { x: keptX, y: keptY, width: keptWidth, height: keptHeight });
  },

  // Qt's own copy of a message box in the accessibility tree (its window: the title, the text, OK, the
  // canvas) repeats what the page's dialog says (page-messages.js): the window with Qt's id `id` is left
  // out of the tree. Its controls' elements cannot take the browser's focus either (a browser keeps an
  // element that has had the focus in the tree, hidden or not); the canvas above them still takes the
  // clicks.
  lumbo_page_hide_window: (id) => {
    for (const host of document.querySelectorAll("#qt-shadow-container")) {
      const window_ = host.shadowRoot?.getElementById("qt-window-" + id);
      if (!window_)
        continue;
      window_.setAttribute("aria-hidden", "true");
      for (const controls of window_.querySelectorAll(".qt-window-a11y-container"))
        controls.inert = true;
    }
  },

  // Qt has given the box's button its focus: the page's dialog takes the browser's focus once Qt is done,
  // after Qt's page has moved it to its own element for the button (once the key or click being handled
  // has been delivered: a timeout), so a timeout after that.
  lumbo_page_message_focus: () => {
    setTimeout(() => setTimeout(() => {
      const box = document.getElementById("lumbo-message");
      if (box && !box.hidden)
        box.querySelector("button").focus({ preventScroll: true });
    }, 0), 0);
  },
});
