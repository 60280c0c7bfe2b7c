// The course platform: where the page runs as a SCORM 1.2 package inside a platform (Moodle's
// "Paquete SCORM" and the like), it tells the platform that the student has started the
// exercise ("incomplete") and when they have seen its solution to the last step ("completed"),
// and ends the session, with the time it lasted, when the program ends or the page is closed.
// It stores nothing else: no name, no answers, no exercise. Where no platform is found (a file, a USB stick, a plain
// web server) nothing here does anything, and nothing is said.
var Plataforma = {
  api: null,       // the platform's run-time object, once a session has begun
  completada: false,
  comienzo: 0,     // performance.now() when the session began

  // The SCORM 1.2 run-time object API, looked for as the standard's own search does: in this
  // window and up its parents, then from the window that opened it. A frame of another origin
  // cannot be looked into; the search goes on past it.
  busca: function () {
    var enCadena = function (w) {
      for (var saltos = 0; w && saltos <= 7; ++saltos) {  // the standard's limit of nesting
        try {
          if (w.API) return w.API;
        } catch (e) {
          // Another origin.
        }
        if (w.parent === w) break;
        w = w.parent;
      }
      return null;
    };
    var api = enCadena(window);
    if (!api) {
      try {
        if (window.opener) api = enCadena(window.opener);
      } catch (e) {
        api = null;
      }
    }
    return api;
  },

  inicia: function () {
    var api = Plataforma.busca();
    if (!api) return;
    try {
      if (String(api.LMSInitialize('')) !== 'true') return;
    } catch (e) {
      return;
    }
    // From here on the session is open, and is finished whatever happens.
    Plataforma.api = api;
    Plataforma.comienzo = performance.now();
    var estado;
    try {
      // Platforms differ in how they write it back: " Completed" is "completed".
      estado = String(api.LMSGetValue('cmi.core.lesson_status')).trim().toLowerCase();
    } catch (e) {
      // Unknown: a status a student may already have earned is not written over.
      return;
    }
    // A student who finished in an earlier session stays finished.
    if (estado !== 'completed' && estado !== 'passed') Plataforma.anota('incomplete');
  },

  // The time a span of milliseconds takes as SCORM 1.2 writes it, HHHH:MM:SS.SS; what its
  // four digits of hours cannot hold is the largest value they can.
  duracion: function (ms) {
    var centesimas = Math.min(Math.max(0, Math.floor(ms / 10)), 9999 * 360000 + 359999);
    var dos = function (n) { return (n < 10 ? '0' : '') + n; };
    var horas = Math.floor(centesimas / 360000);
    return ('000' + horas).slice(-4) + ':' + dos(Math.floor(centesimas / 6000) % 60) + ':' +
           dos(Math.floor(centesimas / 100) % 60) + '.' + dos(centesimas % 100);
  },

  anota: function (estado) {
    try {
      Plataforma.api.LMSSetValue('cmi.core.lesson_status', estado);
      Plataforma.api.LMSCommit('');
    } catch (e) {
      // A platform that fails takes nothing away from the exercise.
    }
  },

  completa: function () {
    if (!Plataforma.api || Plataforma.completada) return;
    Plataforma.completada = true;
    Plataforma.anota('completed');
  },

  // Once: "Salir", the end after a run-time error, or the page closed.
  termina: function () {
    var api = Plataforma.api;
    if (!api) return;
    Plataforma.api = null;
    // The time spent, which platforms add up and report per student; LMSFinish stores it.
    try {
      api.LMSSetValue('cmi.core.session_time',
                      Plataforma.duracion(performance.now() - Plataforma.comienzo));
    } catch (e) {
      // The session is finished all the same.
    }
    try {
      api.LMSFinish('');
    } catch (e) {
      // Nothing more to tell.
    }
  },
};

Plataforma.inicia();
window.addEventListener('pagehide', Plataforma.termina);
