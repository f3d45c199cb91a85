// The live region of the page (src/webpage.cpp calls this), and the page's hidden elements.
// An emscripten JavaScript library: linked into lumbo.js with --js-library, each function imported by the
// program under its name.
addToLibrary({
  // An element of the page's own that screen readers read and the page does not show (Qt draws what it
  // says): a div with its id, its attributes in their order and its style after the hiding one, at the
  // end of the page's body.
  $lumboHiddenElement: (id, attributes, style = "") => {
    const element = document.createElement("div");
    element.id = id;
    for (const [name, value] of Object.entries(attributes))
      element.setAttribute(name, value);
    element.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);" + style;
    document.body.append(element);
    return element;
  },

  // The open window's Feedback line as a polite live region: screen readers read out each new line when
  // the learner pauses, without moving the focus away from the box.
  lumbo_page_feedback__deps: ["$UTF8ToString", "$lumboHiddenElement"],
  lumbo_page_feedback: (line) => {
    let region = document.getElementById("lumbo-feedback");
    if (!region) {
      region = lumboHiddenElement("lumbo-feedback", { role: "status", "aria-live": "polite" });
    }
    region.textContent = UTF8ToString(line);
  },
});
