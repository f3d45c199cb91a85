// The beep and the message boxes of the program as the web page gives them (src/webpage.cpp calls these).
// An emscripten JavaScript library: linked into lumbo.js with --js-library, each function imported by the
// program under its name.
addToLibrary({
  // A tone of 150 ms at 880 Hz with a soft start and end, so that it does not click. The audio context is
  // made at the first beep, which follows a key press or a click, as browsers require.
  lumbo_page_beep: () => {
    try {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context)
        return;
      if (!Module.lumboAudio)
        Module.lumboAudio = new Context();
      const audio = Module.lumboAudio;
      if (audio.state === "suspended")
        audio.resume();
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      const now = audio.currentTime;
      tone.frequency.value = 880;
      volume.gain.setValueAtTime(0.0001, now);
      volume.gain.exponentialRampToValueAtTime(0.2, now + 0.01);
      volume.gain.exponentialRampToValueAtTime(0.0001, now + 0.15);
      tone.connect(volume);
      volume.connect(audio.destination);
      tone.start(now);
      tone.stop(now + 0.16);
    } catch (e) {
    }
    window.lumboBeeps = (window.lumboBeeps || 0) + 1;
  },

  // The open message box as the page's alert dialog: visually hidden (Qt draws the box itself), read by
  // screen readers and by the browser test. Its OK button takes the browser's focus while the box is open
  // (lumbo_page_message_focus), so that a screen reader reads the box; Enter, Space, Escape or a click
  // there press the box's button, as they would in the box. The text's line breaks are taken as "\n".
  lumbo_page_message__deps: ["$UTF8ToString", "$lumboHiddenElement"],
  lumbo_page_message: (caption, text, information) => {
    let box = document.getElementById("lumbo-message");
    if (!box) {
      box = lumboHiddenElement("lumbo-message", { role: "alertdialog", "aria-modal": "true" }, "white-space:pre-wrap;");
      const heading = document.createElement("h2");
      heading.id = "lumbo-message-caption";
      const body = document.createElement("p");
      body.id = "lumbo-message-text";
      const ok = document.createElement("button");
      ok.type = "button";
      ok.textContent = "OK";
      ok.addEventListener("click", () => Module.lumboPressMessageButton());
      ok.addEventListener("keydown", (event) => {
        // Escape closes the box as in Qt's; Tab stays on the box's only button.
        if (event.key === "Escape")
          Module.lumboPressMessageButton();
        if (event.key === "Escape" || event.key === "Tab")
          event.preventDefault();
      });
      box.append(heading, body, ok);
      box.setAttribute("aria-labelledby", heading.id);
      box.setAttribute("aria-describedby", body.id);
      // A click or tap beside the box (or on Qt's drawing of it) takes the browser's focus away from the
      // button, to the page's body or a window's element, where the box's keys went nowhere. While the
      // box is open, Enter, Escape and Space press its button wherever the focus is, and the focus goes
      // back to the button after a click anywhere.
      const open = () => !box.hidden && box.isConnected;
      document.addEventListener("keydown", (event) => {
        if (!open() || event.target === ok || event.altKey || event.ctrlKey || event.metaKey)
          return;
        if (event.key !== "Enter" && event.key !== "Escape" && event.key !== " ")
          return;
        event.preventDefault();
        event.stopImmediatePropagation();
        ok.focus({ preventScroll: true });
        Module.lumboPressMessageButton();
      }, true);
      document.addEventListener("pointerup", () => {
        setTimeout(() => {
          if (open() && document.activeElement !== ok)
            ok.focus({ preventScroll: true });
        }, 0);
      }, true);
    }
    box.dataset.icon = information ? "information" : "exclamation";
    const said = { caption: UTF8ToString(caption), text: UTF8ToString(text).replaceAll("\r\n", "\n") };
    box.querySelector("h2").textContent = said.caption;
    box.querySelector("p").textContent = said.text;
    box.hidden = false;
    (window.lumboMessageLog = window.lumboMessageLog || []).push({ ...said, icon: box.dataset.icon });
  },

  lumbo_page_message_closed: () => {
    const box = document.getElementById("lumbo-message");
    if (box)
      box.hidden = true;
  },
});
