// The course platform: where the page runs as a SCORM 1.2 package inside a platform (Moodle's
// "Paquete SCORM" and the like), it tells the platform that the student has started the
// exercise ("incomplete") and when they have seen its solution to the last step ("completed"),
// and ends the session, with the time it lasted, when the program ends or the page is closed.
// In a practice it also tells each question done (an interaction: which question, the kind and
// the student's answer, right or wrong, and the time it took) and the score at the end. It
// stores nothing else: no name, no exercise. Where no platform is found (a file, a USB stick, a
// plain web server) nothing here does anything, and nothing is said. Every answer of the platform is
// looked at: a write, a commit or the session's start or end that fails is tried once more,
// and where it fails again the student is told in one line, and the console gets the
// platform's error code; the exercise goes on.
var Plataforma = {
  api: null,       // the platform's run-time object, once a session has begun
  completada: false,
  comienzo: 0,     // performance.now() when the session began
  avisando: false, // a notice of a failed call shows, until the next command
  interacciones: 0, // a practice's questions told in this session
  preguntada: 0,   // performance.now() when the question being answered was asked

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

  // Calls nombre on the platform's object api with argumentos, and once more where it does not
  // answer "true" (SCORM 1.2's success); whether it took it. Where it did not, the student is
  // told that the platform did not keep que, and the console gets the platform's error.
  llama: function (api, nombre, argumentos, que) {
    for (var vez = 0; vez < 2; ++vez) {
      try {
        if (String(api[nombre].apply(api, argumentos)) === 'true') return true;
      } catch (e) {
        // A platform that throws has failed as one that answers "false".
      }
    }
    var codigo = '?', texto = '';
    try {
      codigo = String(api.LMSGetLastError());
      texto = String(api.LMSGetErrorString(codigo));
    } catch (e) {
      // The code alone, or none.
    }
    console.error('Histograma: la plataforma respondió que no a ' + nombre + '(' +
                  argumentos.join(', ') + ') dos veces; LMSGetLastError: ' + codigo +
                  (texto ? ' (' + texto + ')' : ''));
    Plataforma.avisando = true;
    Pagina.avisa('La plataforma no guardó ' + que + '. Puede seguir con el ejercicio; avise ' +
                 'al profesor.');
    return false;
  },
  // The next command takes a notice of a failed call away, as the program's own notices go.
  antesDeUnaOrden: function () {
    if (!Plataforma.avisando) return;
    Plataforma.avisando = false;
    Pagina.avisa('');
  },

  inicia: function () {
    var api = Plataforma.busca();
    if (!api) return;
    if (!Plataforma.llama(api, 'LMSInitialize', [''], 'que ha empezado el ejercicio')) return;
    // From here on the session is open, and is finished whatever happens.
    Plataforma.api = api;
    Plataforma.comienzo = performance.now();
    var estado;
    try {
      // Platforms differ in how they write it back: " Completed" is "completed".
      estado = String(api.LMSGetValue('cmi.core.lesson_status')).trim().toLowerCase();
      if (String(api.LMSGetLastError()) !== '0') return;
    } catch (e) {
      // Unknown: a status a student may already have earned is not written over.
      return;
    }
    // A student who finished in an earlier session stays finished.
    if (estado !== 'completed' && estado !== 'passed')
      Plataforma.anota('incomplete', 'que ha empezado el ejercicio');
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

  // The attempt's status, written and committed; que is what the student is told was not kept.
  anota: function (estado, que) {
    var api = Plataforma.api;
    if (Plataforma.llama(api, 'LMSSetValue', ['cmi.core.lesson_status', estado], que))
      Plataforma.llama(api, 'LMSCommit', [''], que);
  },

  completa: function () {
    if (!Plataforma.api || Plataforma.completada) return;
    Plataforma.completada = true;
    Plataforma.anota('completed', 'que ha completado el ejercicio');
  },

  // The page has asked a practice's question: the time it takes runs from now.
  pregunta: function () { Plataforma.preguntada = performance.now(); },

  // Sets each name to its value, then commits; que is what the student is told was not kept.
  escribe: function (valores, que) {
    var api = Plataforma.api;
    if (!api) return;
    var todos = Object.keys(valores).every(function (nombre) {
      return Plataforma.llama(api, 'LMSSetValue', [nombre, valores[nombre]], que);
    });
    if (todos) Plataforma.llama(api, 'LMSCommit', [''], que);
  },

  // A practice's question, done: the next of the platform's interactions.
  responde: function (id, tipo, respuesta, correcta) {
    if (!Plataforma.api) return;
    var ahora = new Date();
    var dos = function (n) { return (n < 10 ? '0' : '') + n; };
    var n = 'cmi.interactions.' + Plataforma.interacciones++ + '.';
    var valores = {};
    valores[n + 'id'] = id;
    valores[n + 'time'] = dos(ahora.getHours()) + ':' + dos(ahora.getMinutes()) + ':' +
                          dos(ahora.getSeconds());
    valores[n + 'type'] = tipo;
    valores[n + 'student_response'] = respuesta;
    valores[n + 'result'] = correcta ? 'correct' : 'wrong';
    valores[n + 'latency'] = Plataforma.duracion(performance.now() - Plataforma.preguntada);
    Plataforma.escribe(valores, 'su respuesta');
  },

  // A practice's score, 0 to 100, at its end.
  puntua: function (puntaje) {
    Plataforma.escribe({'cmi.core.score.min': '0', 'cmi.core.score.max': '100',
                        'cmi.core.score.raw': String(puntaje)}, 'el puntaje de la práctica');
  },

  // Once: "Salir", the end after a run-time error, or the page closed.
  termina: function () {
    var api = Plataforma.api;
    if (!api) return;
    Plataforma.api = null;
    // The time spent, which platforms add up and report per student; LMSFinish stores it. The
    // session is finished all the same where the time is not taken.
    Plataforma.llama(api, 'LMSSetValue', ['cmi.core.session_time',
                     Plataforma.duracion(performance.now() - Plataforma.comienzo)],
                     'el tiempo de esta sesión');
    Plataforma.llama(api, 'LMSFinish', [''], 'el final de esta sesión');
  },
};

Plataforma.inicia();
window.addEventListener('pagehide', Plataforma.termina);
